/*
 * Forks and executes the server, then blocks until its standard output names the port it was
 * given, so a constructed object has a server ready for requests. Destruction sends SIGTERM and
 * waits for the process to end, after which another server can use the same data folder.
 */
#pragma once

// brindlecove-server started for one test on a free loopback port, stopped
// (and its data kept in the test's folder) when the object goes.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/server/support/TestCertificates.h"

namespace bc::testing {

inline constexpr const char* kTestSecret = "4815162342108159265358979323846";

class TestServer {
 public:
  TestServer(const std::filesystem::path& dataDir, const IssuedCertificate& cert,
             std::vector<std::string> extraArgs = {"--rate-limit", "0"}) {
    std::filesystem::create_directories(dataDir);
    const auto secretFile = dataDir / "secret.txt";
    // The temporary stream closes at the end of this statement, so the secret is on file before
    // the server starts.
    std::ofstream(secretFile) << kTestSecret << "\n";
    std::vector<std::string> args = {BC_SERVER_EXE, "--data", dataDir.string(), "--cert", cert.cert.string(),
                                     "--key", cert.key.string(), "--port", "0", "--host", "127.0.0.1",
                                     "--secret-file", secretFile.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      // These point into the strings of args, which must stay unchanged until execv.
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached when execv fails. _exit skips the exit handlers and stream flushing inherited from
      // the test process.
      _exit(127);
    }
    // With the parent's write end open, read would never report end of file if the server died
    // early.
    close(out[1]);
    // The server prints its port once it listens.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{out[0], POLLIN, 0};
      // Waking every 200 ms lets the loop check its 20 second deadline even when the server prints
      // nothing.
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[256];
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<std::size_t>(n));
    }
    close(out[0]);
    const auto at = line.find("port ");
    if (at == std::string::npos) {
      // A constructor that throws runs no destructor, so the child must be stopped here.
      stop();
      throw std::runtime_error("brindlecove-server did not start: " + line);
    }
    // For "port 54321\n" the text from at + 5 is "54321\n", and stoi stops at the newline.
    port_ = std::stoi(line.substr(at + 5));
  }
  ~TestServer() { stop(); }
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const { return port_; }
  // "localhost:PORT", as a settings file names a host.
  std::string host() const { return "localhost:" + std::to_string(port_); }

  void stop() {
    // Makes a second stop harmless, and keeps kill from getting -1, which would signal every
    // process it may reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace bc::testing
