#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's log: every line is "LEVEL: text", printed to standard error and kept in memory for
// the whole run, while `verbose` is on.
class Logger {
  public:
    Logger();

    static void debug(std::string_view data) { write("DEBUG", data); }
    static void info(std::string_view data) { write("INFO", data); }
    static void warning(std::string_view data) { write("WARNING", data); }
    static void error(std::string_view data) { write("ERROR", data); }
    static void fatal(std::string_view data) { write("FATAL", data); }

    static bool verbose() { return _verbose; }
    static void setVerbose(bool on) { _verbose = on; }
    static const std::vector<std::string>& logs() { return _logs; }
    // Forgets the kept lines; for tests that read the log.
    static void clearLogs() { _logs.clear(); }

  private:
    static void write(std::string_view level, std::string_view data);

    static inline bool _verbose = true;
    static inline std::vector<std::string> _logs;
};
