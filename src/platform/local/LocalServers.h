#pragma once

#include <string>
#include <string_view>

#include "engine/core/Form.h"
#include "engine/platform/Http.h"
#include "platform/files/FileStores.h"

namespace zest {

/// Stands in for the maker's server, the save server and the probed web page while their addresses are the
/// default ones. It answers inside the process, from files under `<data folder>/servers`: `saves/` holds one
/// record for each account, and `maker/` is the maker's web site. Any other request goes on to `network`.
class LocalServers final : public Http {
public:
    LocalServers(const std::string& dataFolder, Http& network);

    std::unique_ptr<HttpExchange> send(const HttpRequest& request) override;

private:
    using Body = std::optional<std::string>;

    Body answerSaveServer(std::string_view path, const Form& form);
    Body answerMakerServer(std::string_view path, const Body& posted) const;
    Body keepPicture(const std::string& png) const;

    Http& _network;
    FileStores _saves;
    std::string _site;
};

}  // namespace zest
