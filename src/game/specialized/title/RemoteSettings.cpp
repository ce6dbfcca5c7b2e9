#include "game/specialized/title/RemoteSettings.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "engine/Runtime.h"

namespace zest {
namespace {

constexpr int kDrawnKind = 0;
constexpr int kKindWithoutServer = 2;

/// Nothing if the markup is broken.
std::optional<int> breakKindIn(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(file.data(), file.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed && parsed.status != pugi::status_no_document_element) return std::nullopt;

    const char* text = document.document_element().child("INTER").child_value("tip");
    const char* end = text + std::strlen(text);
    int kind = kDrawnKind;
    return std::from_chars(text, end, kind).ptr == end ? kind : kDrawnKind;
}

}  // namespace

void requestRemoteSettings(Owner& owner, VarClass& vars) {
    owner.request({.url = vars.settings.makerServer + "/privatesettings/zestoriatarn/settings.xml"},
                  [&vars](const std::optional<std::string>& file) {
                      const std::optional<int> kind = file ? breakKindIn(*file) : kKindWithoutServer;
                      if (!kind) return;
                      vars._tipInterLoad = *kind;
                      vars._tipInter = *kind == kDrawnKind ? vars.runtime.random().draw(1) + 1 : *kind;
                  });
}

}  // namespace zest
