#pragma once

#include <string>
#include <vector>

namespace bc::frontend {

// What drawing cost, one row per second of wall time, written when the
// window closes (--frame-stats FILE): frames drawn in that second and the
// 3D scene's draw calls, vertices, visuals and culled visuals per frame
// (averages over the second).
class FrameStats {
 public:
  struct Frame {
    int drawCalls = 0;
    long vertices = 0;
    int visuals = 0;
    int culled = 0;
  };
  struct Row {
    double second = 0;  // wall time at the row's end, since the first frame
    int frames = 0;
    double drawCalls = 0, vertices = 0, visuals = 0, culled = 0;
  };

  // One drawn frame at `seconds` of wall time.
  void frame(double seconds, const Frame& f);
  const std::vector<Row>& rows() const { return rows_; }
  // Tab-separated with a header line; false when the file cannot be written.
  bool write(const std::string& path) const;

 private:
  void close();

  std::vector<Row> rows_;
  double start_ = -1, rowStart_ = 0;
  Row open_;
};

}  // namespace bc::frontend
