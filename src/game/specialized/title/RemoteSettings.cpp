/*
 * Fetches an XML file and sets the kind of advert break from it. If the request brings no file,
 * the kind is `kSkippableBreak`; broken markup leaves the current values alone.
 */
#include "game/specialized/title/RemoteSettings.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "engine/Runtime.h"
#include "game/rules/AdvertBreaks.h"

namespace zest {
namespace {

/// Nothing if the markup is broken.
std::optional<int> breakKindIn(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(file.data(), file.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    // A file without a root element is let through: the lookups below then yield empty text, and
    // so `kDrawnBreak`.
    if (!parsed && parsed.status != pugi::status_no_document_element) return std::nullopt;

    const char* text = document.document_element().child("INTER").child_value("tip");
    const char* end = text + std::strlen(text);
    int kind = kDrawnBreak;
    // The whole text must be a number: "2" gives 2, while "2x" stops early and gives
    // `kDrawnBreak`. Empty or overflowing text leaves `kind` at its initial value.
    return std::from_chars(text, end, kind).ptr == end ? kind : kDrawnBreak;
}

}  // namespace

void requestRemoteSettings(Owner& owner, VarClass& vars) {
    const std::string address = vars.settings.makerServer + "/privatesettings/zestoriatarn/settings.xml";
    owner.request({.url = address}, [&vars](const std::optional<std::string>& file) {
        const std::optional<int> kind = file ? breakKindIn(*file) : kSkippableBreak;
        if (!kind) return;
        vars._tipInterLoad = *kind;
        vars._tipInter = *kind == kDrawnBreak ? drawBreakKind(vars.runtime.random()) : *kind;
    });
}

}  // namespace zest
