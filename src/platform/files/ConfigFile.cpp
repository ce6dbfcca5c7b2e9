/*
 * Reads a JSON config file over the default settings, through a table that ties each known key to
 * its member of `Settings`. A fault in the file throws a line that names it, so the caller never
 * gets half-read settings.
 */
#include "platform/files/ConfigFile.h"

#include <map>

#include "engine/core/JsonText.h"
#include "platform/files/WholeFiles.h"

namespace zest {

Settings readConfigFile(const std::string& path) {
    // This is 1 MiB, a whole number as `readWholeFile` needs for its message.
    constexpr std::size_t kLargest = 1 << 20;
    static const std::map<std::string, std::string Settings::*> kFields{
        {"makerServer", &Settings::makerServer},
        {"saveServer", &Settings::saveServer},
        {"probeAddress", &Settings::probeAddress},
        {"storeHost", &Settings::storeHost},
        {"storeId", &Settings::storeId},
        {"advertKey", &Settings::advertKey},
        {"facebookAppId", &Settings::facebookAppId},
        {"trackingId", &Settings::trackingId}};
    const auto fault = [&path](const std::string& what) {
        return std::runtime_error("the config file " + path + " " + what);
    };

    const FileContents file = readWholeFile(path, kLargest);
    if (!file.bytes) throw fault(file.fault);
    const auto object = parseJsonObject(*file.bytes);
    if (!object) throw fault("is not one JSON object");

    Settings settings;
    for (const auto& [key, value] : object->items()) {
        // Checked before `at` below, which would throw an error without the file's name.
        if (!kFields.contains(key)) throw fault("has the unknown setting " + jsonText(key));
        if (!value.is_string()) throw fault("needs a text for " + jsonText(key));
        settings.*kFields.at(key) = value.get<std::string>();
    }
    // One closing slash goes, so "host/" becomes "host"; an empty text never reaches `pop_back`.
    for (std::string* server : {&settings.makerServer, &settings.saveServer}) {
        if (server->ends_with('/')) server->pop_back();  // the paths bring their own
    }
    return settings;
}

}  // namespace zest
