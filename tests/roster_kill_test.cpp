// A session killed with SIGKILL at random moments: the real programs play
// on the test machine in a child process, announcing each roster they are
// about to write; after each kill the file is whole and holds the last
// round announced or the one before it (the kill came before the rename):
// never a torn file, never an older state.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "games/roulette/roulette.h"
#include "games/videopoker/videopoker.h"
#include "platform/files.h"
#include "tests/support.h"

namespace {

using Bytes = std::vector<uint8_t>;
using pc::test::Machine;

int g_announce = -1;

// Every write of a whole roster record is told to the parent first.
ssize_t AnnouncingWrite(int fd, const void* bytes, size_t size) {
  if (size == casino::kRosterSize) {
    uint8_t message[1 + casino::kRosterSize] = {'R'};
    std::memcpy(message + 1, bytes, size);
    if (write(g_announce, message, sizeof message) != static_cast<ssize_t>(sizeof message)) _exit(3);
  }
  return pc::SystemFileOps().write(fd, bytes, size);
}

[[noreturn]] void Child(int out, bool roulette) {
  g_announce = out;
  static pc::FileOps ops = pc::SystemFileOps();
  ops.write = AnnouncingWrite;
  pc::SetFileOps(&ops);
  Machine m;
  m.InstallData();
  m.WriteFile("iddata.dat", testing_support::MakeRoster({{"ANN", 1000}, {"BOB", 800}}, roulette ? 23 : 13));
  const std::string dir = "D" + m.Dir() + "\n";
  if (write(out, dir.data(), dir.size()) < 0) _exit(3);
  if (roulette) {
    m.Start(roulette::Run);
    for (int round = 0;; ++round) {
      m.Keys(round % 2 ? "2" : "1");
      m.Run();
      m.Click(410 - 40 * (round % 3), 178);
      m.Keys("QS");
      m.Run();
    }
  }
  m.Start(videopoker::Run);
  for (int round = 0;; ++round) {
    m.Keys(round % 3 ? "OOP" : "MP");
    m.Keys(round % 2 ? "13D" : "D");
    m.Keys("N");
    m.Run();
  }
}

struct Outcome {
  std::string dir;
  std::vector<Bytes> announced;
};

// Reads what the child told until it is gone; head is what was read before.
Outcome Collect(int in, std::string buffer) {
  Outcome o;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(in, chunk, sizeof chunk);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
  }
  size_t at = 0;
  if (!buffer.empty() && buffer[0] == 'D') {
    const size_t end = buffer.find('\n');
    o.dir = buffer.substr(1, end - 1);
    at = end + 1;
  }
  while (at + 1 + casino::kRosterSize <= buffer.size() && buffer[at] == 'R') {
    o.announced.emplace_back(buffer.begin() + static_cast<long>(at + 1),
                             buffer.begin() + static_cast<long>(at + 1 + casino::kRosterSize));
    at += 1 + casino::kRosterSize;
  }
  return o;
}

Bytes ReadAll(const std::string& path) {
  Bytes b;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t c[256];
    size_t n;
    while ((n = std::fread(c, 1, sizeof c, f)) > 0) b.insert(b.end(), c, c + n);
    std::fclose(f);
  }
  return b;
}

// The kills fall in the first moments of a session: long enough for several
// rounds, on a loaded machine and under the sanitizers' slower code too.
constexpr int kKillWindowMs = testing_support::SanitizedOr(600, 150);

TEST(KilledSessions, TheRosterHoldsTheLastSettledRoundAfterEveryKill) {
  std::mt19937 random(20261218);
  int withRounds = 0;
  for (int round = 0; round < 50; ++round) {
    const bool roulette = round % 2 == 1;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(pipeFds[0]);
      Child(pipeFds[1], roulette);
    }
    close(pipeFds[1]);
    // The clock starts once the child has its directory (a slow start under
    // the sanitizers must not make every kill come before the first round).
    std::string head;
    char c;
    while (read(pipeFds[0], &c, 1) == 1) {
      head.push_back(c);
      if (c == '\n') break;
    }
    const int ms = static_cast<int>(random() % kKillWindowMs);
    const timespec nap{0, ms * 1000000L};
    nanosleep(&nap, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    const Outcome o = Collect(pipeFds[0], head);
    close(pipeFds[0]);
    ASSERT_FALSE(o.dir.empty()) << "kill " << round << " after " << ms << " ms: the child never started";
    const Bytes file = ReadAll(o.dir + "/iddata.dat");
    const Bytes start = testing_support::MakeRoster({{"ANN", 1000}, {"BOB", 800}}, roulette ? 23 : 13);
    const size_t n = o.announced.size();
    const Bytes& last = n >= 1 ? o.announced[n - 1] : start;
    const Bytes& before = n >= 2 ? o.announced[n - 2] : start;
    EXPECT_TRUE(file == last || file == before)
        << "kill " << round << " after " << ms << " ms, " << n << " rounds announced, file of "
        << file.size() << " bytes";
    if (n > 0) ++withRounds;
    // The scratch directory of the child is the test's to clear.
    std::system(("rm -rf '" + o.dir + "'").c_str());
  }
  // Most kills came in the middle of play, after rounds were settled.
  EXPECT_GT(withRounds, 15);
}

}  // namespace
