#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small reader of XML text: elements, attributes, text, CDATA and the five named entities and numeric ones.
namespace VornLocalisation {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// Text and CDATA in document order, beside the child elements.
    std::vector<std::string> texts;
    std::vector<std::unique_ptr<XmlElement>> children;
    /// Text pieces and children interleaved: an empty pointer marks the next text piece.
    std::vector<XmlElement*> order;

    /// Null when absent.
    const std::string* Attribute(std::string_view key) const;
    /// All text and CDATA of the element and its descendants, in document order.
    std::string InnerText() const;
};

struct XmlDocument {
    /// Holds the top-level elements; what was read before an error is kept.
    XmlElement root;
    /// Empty when the whole text was well formed.
    std::string error;

    static XmlDocument Parse(std::string_view text);
};

}  // namespace VornLocalisation
