#pragma once

#include <string>

namespace zest {

/// What the config file can set. The default addresses lie under a domain that can never exist; requests
/// for them are answered inside the process.
struct Settings {
    std::string makerServer = "http://maker.zestoria.invalid";
    std::string saveServer = "http://saves.zestoria.invalid";
    std::string probeAddress = "http://probe.zestoria.invalid/";
    std::string storeHost = "store.example.com";
    std::string storeId = "com.example.zestoria";
    std::string advertKey;
    std::string facebookAppId;
    std::string trackingId;
};

}  // namespace zest
