#include "drive/PacedHttp.h"

#include <thread>
#include <utility>

namespace zest {
namespace {

// A longer first wait, so that a prompt answer comes on the same step in every run.
constexpr int kFirstWaitInSteps = 5;

class PacedExchange final : public HttpExchange {
public:
    PacedExchange(std::unique_ptr<HttpExchange> exchange, const Duration& patience)
        : _exchange(std::move(exchange)), _patience(patience) {}

    std::optional<HttpReply> poll() override {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + _patience * std::exchange(_steps, 1);
        for (;; std::this_thread::sleep_for(200us)) {
            if (auto reply = _exchange->poll()) return reply;
            if (Clock::now() >= deadline) return std::nullopt;
        }
    }

private:
    std::unique_ptr<HttpExchange> _exchange;
    const Duration& _patience;
    int _steps = kFirstWaitInSteps;
};

}  // namespace

std::unique_ptr<HttpExchange> PacedHttp::send(const HttpRequest& request) {
    return std::make_unique<PacedExchange>(_network.send(request), patience);
}

}  // namespace zest
