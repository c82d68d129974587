// Starting a program of the current directory with one argument and reading
// what it says: how a cut-short round is handed to the program that plays it.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/pc.h"

extern char** environ;

namespace pc {

int RunProgramWith(const std::string& fileName, const std::string& arg, std::string* firstLine) {
  firstLine->clear();
  if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..")
    return -1;
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  const std::string path = "./" + fileName;
  char* argv[] = {const_cast<char*>(fileName.c_str()), const_cast<char*>(arg.c_str()), nullptr};
  pid_t pid;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  // All it writes is read, so that it never blocks on a full pipe.
  std::string text;
  char chunk[512];
  for (;;) {
    const ssize_t n = read(out[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (text.size() < 4096) text.append(chunk, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  *firstLine = text.substr(0, text.find('\n'));
  return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace pc
