/*
 * Answers requests to the default server addresses from local files and passes the others to the
 * real network. `send` picks the handler by address, and the handler returns a body or nothing.
 * That result is wrapped at once in an exchange that is already finished. Saves go through
 * `_saves`, while pages and the shared picture lie under `_site`.
 */
#include "platform/local/LocalServers.h"

#include <filesystem>
#include <system_error>

#include "engine/core/JsonText.h"
#include "engine/platform/Settings.h"
#include "platform/files/WholeFiles.h"

namespace zest {
namespace {

constexpr std::size_t kLargestFile = 16 << 20;
constexpr std::string_view kSettingsFile = "/privatesettings/zestoriatarn/settings.xml";
constexpr const char* kDefaultSettings = "<settings><INTER><tip>0</tip></INTER></settings>";
// Only the newest shared picture is kept, so that sharing cannot fill the disk.
constexpr const char* kPictureFolder = "/shareFB/pictures";
constexpr const char* kPictureName = "dish.png";

class Answered final : public HttpExchange {
public:
    explicit Answered(HttpReply reply) : _reply(std::move(reply)) {}

    // The first poll ends the exchange. It moves the body out, so later polls cannot count on it.
    std::optional<HttpReply> poll() override { return std::move(_reply); }

private:
    HttpReply _reply;
};

/// What follows `server` in an address that lies on it.
std::optional<std::string_view> pathOn(const std::string& server, std::string_view url) {
    // The slash keeps a longer host name from matching: for the server `host`, `host/a` gives
    // `/a`, but `hostel/a` gives nothing.
    if (!url.starts_with(server + "/")) return std::nullopt;
    return url.substr(server.size());
}

}  // namespace

LocalServers::LocalServers(const std::string& dataFolder, Http& network)
    : _network(network), _saves(dataFolder + "/servers/saves"), _site(dataFolder + "/servers/maker") {
    removeLeftDrafts(_site + kPictureFolder + "/" + kPictureName);
}

std::unique_ptr<HttpExchange> LocalServers::send(const HttpRequest& request) {
    const Settings defaults;
    Body body;
    if (request.url == defaults.probeAddress) {
        body = "";
    } else if (const auto script = pathOn(defaults.saveServer, request.url)) {
        // A form that cannot be decoded becomes an empty one, which then fails for want of
        // `instanceUser`.
        body = answerSaveServer(*script, decodeForm(request.body.value_or("")).value_or(Form{}));
    } else if (const auto path = pathOn(defaults.makerServer, request.url)) {
        body = answerMakerServer(*path, request.body);
    } else {
        return _network.send(request);
    }
    // A missing body and one above the request's own limit end alike, in a failed reply.
    const bool ok = body && body->size() <= request.sizeLimit;
    return std::make_unique<Answered>(ok ? HttpReply{.ok = true, .body = std::move(*body)} : HttpReply{});
}

LocalServers::Body LocalServers::answerSaveServer(std::string_view path, const Form& form) {
    if (!form.contains("instanceUser")) return std::nullopt;
    Store& account = _saves.open(form.at("instanceUser"));
    if (path == "/get.php") return jsonText(account.data());
    if (path != "/save.php" || !form.contains("data")) return std::nullopt;

    std::optional<Json> record = parseJsonObject(form.at("data"));
    // Data that is not a JSON object leaves the stored record as it was. The request itself still
    // succeeds, with "0" as its answer.
    if (!record) return "0";
    account.data() = std::move(*record);
    account.flush();
    return "1";
}

LocalServers::Body LocalServers::answerMakerServer(std::string_view path, const Body& posted) const {
    // A request with a body is only ever an upload, and it never falls through to reading a file.
    if (posted) return path == "/shareFB/upload.php" ? keepPicture(*posted) : std::nullopt;
    // The path is joined to `_site` as it stands, so one that could climb out of that folder is
    // refused.
    if (path.find("..") != std::string_view::npos) return std::nullopt;
    const Body file = readFile(_site + std::string{path}, kLargestFile);
    // Only the settings have a built-in fallback; any other file that cannot be read gives no
    // body.
    return !file && path == kSettingsFile ? kDefaultSettings : file;
}

LocalServers::Body LocalServers::keepPicture(const std::string& png) const {
    // A disk error turns into a failed reply here instead of an exception out of `send`.
    try {
        std::filesystem::create_directories(_site + kPictureFolder);
        replaceFile(_site + kPictureFolder + "/" + kPictureName, png);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    const std::string host = Settings{}.makerServer.substr(std::string_view{"http://"}.size());
    return encodeForm({{"base", host + kPictureFolder}, {"filename", kPictureName}});
}

}  // namespace zest
