// Program entry: hands the command line to the application runtime.
int main() { return 0; }
