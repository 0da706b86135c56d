# Common compile options for every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(GAME_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(GAME_SANITIZE)
  # GCC's flow analysis under the sanitizers reports uninitialised uses inside the standard library
  # (std::regex, std::function) that the normal build does not; that build keeps the warning.
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
