#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bc::bench {

// A scratch folder for one benchmark, removed afterwards; BC_BENCH_DIR picks
// the file system (a tmpfs and a real disk give very different syncs).
class BenchDir {
 public:
  explicit BenchDir(const std::string& prefix) {
    const char* root = std::getenv("BC_BENCH_DIR");
    const std::filesystem::path base = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    std::string tmpl = (base / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) {
      std::fprintf(stderr, "cannot make a scratch folder %s (BC_BENCH_DIR must name a writable folder)\n", tmpl.c_str());
      std::exit(1);
    }
    path_ = tmpl;
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bc::bench
