/*
 * Gives each test a running server and a client that trusts it, both made by start, which SetUp
 * calls and a test may call again to restart with other arguments.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/server/ServerClient.h"
#include "tests/server/support/TestCertificates.h"
#include "tests/server/support/TestServer.h"
#include "tests/support/TempDir.h"

namespace bc::testing {

// A server on loopback with a fresh database, trusted through a test CA.
class ServerFixture : public ::testing::Test {
 protected:
  TempDir dir{"bc-server"};
  // Depends on dir above it, as cert depends on ca, so the declaration order matters.
  TestAuthority ca{dir.path / "ca", "Brindlecove Test CA"};
  IssuedCertificate cert = ca.issue("localhost", "DNS:localhost,IP:127.0.0.1");
  std::unique_ptr<TestServer> server;
  std::unique_ptr<ServerClient> client;

  void start(std::vector<std::string> args = {"--rate-limit", "0"}) {
    client.reset();
    // Stopped before its successor opens the same data folder, which is how scores outlive a
    // restart.
    server.reset();
    server = std::make_unique<TestServer>(dir.path / "data", cert, std::move(args));
    client = std::make_unique<ServerClient>(*server, ca.caFile().string());
  }
  void SetUp() override { start(); }
};

}  // namespace bc::testing
