#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Http.h"
#include "engine/time/Job.h"

// The jobs that wait for something. `Owner` starts them and says what each does.

namespace zest {

class Runtime;

enum class Repeat : bool { No, Yes };

std::shared_ptr<Work> makeTimer(Duration length, Repeat repeat, Action action);
std::shared_ptr<Work> makePlayback(Audio& audio, const std::shared_ptr<const Sound>& sound, Action onEnd);
std::shared_ptr<Work> makeRequest(Http& http, const HttpRequest& request,
                                  std::function<void(const std::optional<std::string>&)> onReply);
std::shared_ptr<Work> makeModuleLoad(Runtime& runtime, std::string_view name,
                                     std::function<void(double)> onProgress, Action onLoaded);

}  // namespace zest
