#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "pack/Problems.h"

namespace zest::pack {

/// One parsed SVG file.
class Sheet {
public:
    /// `name` is its path below the art folder without ".svg". Throws a `Mistake` if the XML is malformed
    /// or two elements share an id.
    Sheet(std::string name, std::string file, std::string source);

    const std::string& name() const { return _name; }
    pugi::xml_node root() const { return _document.document_element(); }
    /// Null if there is none.
    pugi::xml_node element(const std::string& id) const;
    const std::vector<pugi::xml_node>& styles() const { return _styles; }
    /// The ids of the elements of <defs> that draw something, in their order.
    std::vector<std::string> pictures() const;
    Where where(pugi::xml_node node) const { return whereAt(node.offset_debug()); }

private:
    void index(pugi::xml_node parent);
    Where whereAt(std::ptrdiff_t offset) const;

    std::string _name;
    std::string _file;
    std::string _source;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _elements;
    std::vector<pugi::xml_node> _styles;
};

}  // namespace zest::pack
