#include "RendererHost.h"

namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(250);

}  // namespace

RendererHost::RendererHost(std::int32_t moveLimit, std::FILE* progress)
    : moveLimit_(moveLimit), progress_(progress) {
  canvas_.Pen.Style = psSolid;
  canvas_.Pen.SetWidth(0);
  canvas_.Rectangle(-1, -1, bitmap_.Width() + 1, bitmap_.Height() + 1);
}

RendererHost::~RendererHost() {
  if (shown_) std::fputc('\n', progress_);
}

void RendererHost::AfterForwardMove() {
  ++moves_;
  // Look at the clock only now and then: a move costs far less than reading it.
  if (progress_ == nullptr || moves_ % 4096 != 0) return;
  const auto now = Clock::now();
  if (now - lastShown_ < kProgressInterval) return;
  lastShown_ = now;
  shown_ = true;
  std::fprintf(progress_, "\rmoves made: %llu", static_cast<unsigned long long>(moves_));
  std::fflush(progress_);
}
