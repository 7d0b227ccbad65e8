/*
 * Plays a script as a chain of forked processes, each one running up to the next crash command or
 * the end. The parent forks in runLife, relays the child's output from one pipe, then reads a
 * short verdict from a second pipe. That verdict and the wait status together decide whether run
 * starts another life, returns or throws. Resume is the only state handed from one life to the
 * next in memory: the child reports it just before it kills itself, and the parent parses it back.
 */
#include "app/lib/CrashingRunner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace bc {

namespace {

// A pipe may take only part of the text, or a signal may interrupt the call, so this loops until
// all is sent. Any other failure ends it silently, and the reader then sees a short text.
void writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Everything the other end writes, until it closes (or dies).
std::string readAll(int fd, std::ostream* copyTo) {
  std::string text;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // With a stream given, bytes are passed on as they arrive and the returned string stays empty.
    if (copyTo) {
      copyTo->write(buf, n);
      copyTo->flush();
    } else {
      text.append(buf, static_cast<std::size_t>(n));
    }
  }
  return text;
}

}  // namespace

CrashingRunner::CrashingRunner(GameOptions options, std::ostream& out, ScriptRunner::Setup setup, AfterCrash afterCrash)
    : options_(std::move(options)), out_(out), setup_(std::move(setup)), afterCrash_(std::move(afterCrash)) {}

bool CrashingRunner::hasCrash(const std::vector<ScriptCommand>& cmds) {
  for (const auto& c : cmds)
    if (c.name == "crash") return true;
  return false;
}

void CrashingRunner::run(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds) {
  ScriptRunner::validate(cmds, fileName);
  Resume resume;
  resume.seed = options_.seed;
  while (runLife(cmds, fileName, tailSeconds, resume)) {
    // next points past the crash, so next - 1 is the crash itself: a crash at index 4 gives next 5
    // and reports cmds[4].line.
    if (afterCrash_) afterCrash_(cmds[resume.next - 1].line);
  }
}

bool CrashingRunner::runLife(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds,
                             Resume& resume) {
  // The verdict has its own pipe, so nothing the script prints can be taken for it.
  int outPipe[2], controlPipe[2];
  if (::pipe(outPipe) != 0) throw std::runtime_error("cannot make a pipe for the game's output");
  if (::pipe(controlPipe) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    throw std::runtime_error("cannot make a pipe for the game's output");
  }
  // Nothing buffered here may be written twice by the child.
  out_.flush();
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("cannot start a life of the game (fork failed)");
  if (pid == 0) {
    ::close(outPipe[0]);
    ::close(controlPipe[0]);
    childLife(cmds, fileName, tailSeconds, resume, outPipe[1], controlPipe[1]);
  }
  ++lives_;
  ::close(outPipe[1]);
  ::close(controlPipe[1]);
  // End of file comes only when no write end is open, hence the parent's two closes above. Output
  // is drained first: waiting on the verdict instead would stall a child that fills the output
  // pipe.
  readAll(outPipe[0], &out_);
  const std::string control = readAll(controlPipe[0], nullptr);
  ::close(outPipe[0]);
  ::close(controlPipe[0]);
  int status = 0;
  // Reaps the child, trying again when a signal interrupts the wait.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }

  std::istringstream in(control);
  std::string word;
  in >> word;
  // Both signs are needed. A SIGKILL from elsewhere brings no crash verdict and ends as an error
  // below.
  if (word == "crash" && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
    // For example "crash 5 1 1700000000000000 42" resumes at index 5 with a manual clock at that
    // time and seed 42.
    int manual = 0;
    in >> resume.next >> manual >> resume.utcMicros >> resume.seed;
    resume.manualClock = manual != 0;
    return true;
  }
  std::string message;
  // Reads to the end of the text, not of the line, so a message of several lines stays whole.
  std::getline(in >> std::ws, message, '\0');
  if (word == "done" && WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
  // An exception cannot cross processes, so its kind travels as the first word and is thrown anew
  // here.
  if (word == "script") throw ScriptError(message);
  if (word == "error") throw std::runtime_error(message);
  if (WIFSIGNALED(status))
    throw std::runtime_error("a life of the game died of signal " + std::to_string(WTERMSIG(status)));
  throw std::runtime_error("a life of the game ended with exit code " + std::to_string(WEXITSTATUS(status)));
}

void CrashingRunner::childLife(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds,
                               const Resume& resume, int outFd, int controlFd) {
  // _exit throughout: this process is a copy of the runner (or of a test
  // program) whose exit handlers are not ours to run.
  int code = 0;
  {
    // This buffer owns outFd and closes it at the end of the block, before _exit, which flushes no
    // C++ streams.
    __gnu_cxx::stdio_filebuf<char> buf(outFd, std::ios::out);
    std::ostream out(&buf);
    try {
      GameOptions options = options_;
      options.seed = resume.seed;
      ScriptRunner runner(options, out, setup_);
      // Only a manual clock is put back; otherwise the reported time is ignored.
      if (resume.manualClock)
        runner.game().wallClock().set(platform::WallClock::TimePoint(std::chrono::microseconds(resume.utcMicros)));
      // A life after a crash starts as a relaunch does: it boots at once.
      if (resume.next > 0) runner.execute(ScriptCommand{0, "boot", {}}, fileName);
      for (std::size_t i = resume.next; i < cmds.size(); ++i) {
        if (cmds[i].name == "crash") {
          // SIGKILL leaves no chance to flush, so the output and then the verdict must be out
          // before it.
          out.flush();
          platform::WallClock& clock = runner.game().wallClock();
          const auto micros =
              std::chrono::duration_cast<std::chrono::microseconds>(clock.nowUtc().time_since_epoch()).count();
          // i + 1 skips this crash; with i the next life would die here again, without end.
          writeAll(controlFd, "crash " + std::to_string(i + 1) + " " + (clock.isManual() ? "1 " : "0 ") +
                                  std::to_string(micros) + " " + std::to_string(runner.game().random().seed()) + "\n");
          ::kill(::getpid(), SIGKILL);
          // Keeps the child from running any further command before the signal takes effect.
          for (;;) ::pause();
        }
        runner.executeLine(cmds[i], fileName);
      }
      // Reached only by the life that gets to the script's end. After a crash on the last line,
      // that life just boots and runs the tail.
      if (tailSeconds > 0) runner.runSeconds(tailSeconds);
      out.flush();
      writeAll(controlFd, "done\n");
    } catch (const ScriptError& e) {
      out.flush();
      writeAll(controlFd, std::string("script ") + e.what());
      code = 2;
    } catch (const std::exception& e) {
      out.flush();
      writeAll(controlFd, std::string("error ") + e.what());
      code = 1;
    }
  }
  ::close(controlFd);
  ::_exit(code);
}

}  // namespace bc
