/*
 * Turns XML text into a tree of elements in a single forward pass. Parse hands the document's root
 * to a Reader, which moves one position through the text and keeps a stack of the elements still
 * open. The first error ends the pass and is kept with its line number, while the elements
 * attached by then stay in the tree. InnerText later walks that tree through Gather, which follows
 * each element's order list to put text and children back in sequence.
 */
#include "framework/VornLocalisation/xml_document.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/core/strings.h"

namespace VornLocalisation {
namespace {

// Views the text without copying it, so the text must outlive the reader. One reader serves one
// Read, since neither the position nor the error is reset.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    void Read(XmlElement& root) {
        // The bottom entry is the caller's root and is never popped, so a size above 1 means that
        // a real element is open. The raw pointers survive growth of a children vector, because
        // that moves the owning pointers and not the elements.
        std::vector<XmlElement*> open{&root};
        while (pos < text.size() && error.empty()) {
            if (text[pos] != '<') {
                const size_t end = text.find('<', pos);
                const std::string_view raw = text.substr(pos, end == std::string_view::npos ? end : end - pos);
                pos = end == std::string_view::npos ? text.size() : end;
                // Text outside every element, such as the line break after a declaration, is
                // dropped.
                if (open.size() > 1) AddText(*open.back(), Decode(raw));
                continue;
            }
            // Comments and CDATA must be tested before the general declaration case, which would
            // end them at the first '>' in their content.
            if (Starts("<!--")) {
                Skip("-->", "an unclosed comment");
            } else if (Starts("<![CDATA[")) {
                // Nine is the length of the opening mark. The content skips Decode, so an entity
                // written inside it stays as it is.
                const size_t from = pos + 9;
                const size_t end = text.find("]]>", from);
                if (end == std::string_view::npos) {
                    Fail("an unclosed CDATA section");
                    break;
                }
                if (open.size() > 1) AddText(*open.back(), std::string(text.substr(from, end - from)));
                pos = end + 3;
            } else if (Starts("<?") || Starts("<!")) {
                Skip(">", "an unclosed declaration");
            } else if (Starts("</")) {
                pos += 2;
                const std::string name = Name();
                SkipBlanks();
                if (!Expect('>')) break;
                // Elements close in the reverse order of opening: with a and then b open, a
                // closing tag for a fails because b is on top.
                if (open.size() <= 1 || open.back()->name != name) {
                    Fail("a closing tag </" + name + "> that closes nothing open");
                    break;
                }
                open.pop_back();
            } else {
                ++pos;
                auto element = std::make_unique<XmlElement>();
                element->name = Name();
                if (element->name.empty()) {
                    Fail("a tag without a name");
                    break;
                }
                const bool selfClosing = Attributes(*element);
                // An element whose tag fails is dropped here, before it joins the tree.
                if (!error.empty()) break;
                XmlElement* made = element.get();
                open.back()->children.push_back(std::move(element));
                open.back()->order.push_back(made);
                if (!selfClosing) open.push_back(made);
            }
        }
        // An earlier error is kept, since it already explains why elements are still open.
        if (error.empty() && open.size() > 1) Fail("the element <" + open.back()->name + "> is never closed");
    }

    std::string error;

private:
    bool Starts(std::string_view prefix) const { return text.substr(pos, prefix.size()) == prefix; }

    void Fail(std::string message) {
        const size_t line =
            1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
        error = message + " at line " + std::to_string(line);
    }

    void Skip(std::string_view end, const char* what) {
        const size_t found = text.find(end, pos + 2);
        if (found == std::string_view::npos) {
            // Fails before the position moves, so the message gives the line where the unclosed
            // part begins.
            Fail(what);
            pos = text.size();
            return;
        }
        pos = found + end.size();
    }

    void SkipBlanks() {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    }

    bool Expect(char wanted) {
        if (pos < text.size() && text[pos] == wanted) {
            ++pos;
            return true;
        }
        Fail(std::string("a missing '") + wanted + "'");
        return false;
    }

    std::string Name() {
        const size_t from = pos;
        while (pos < text.size()) {
            const char c = text[pos];
            // Bytes from 0x80 up are parts of multi-byte UTF-8 characters and are accepted
            // unchecked, so names may hold accented letters. The cast matters because isalnum is
            // undefined for negative values.
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
                static_cast<unsigned char>(c) >= 0x80) {
                ++pos;
            } else {
                break;
            }
        }
        return std::string(text.substr(from, pos - from));
    }

    /// Answers whether the tag closed itself.
    bool Attributes(XmlElement& element) {
        // Each turn reads one name and value or ends the tag. False is also the answer on failure,
        // so the caller must check the error before using it.
        while (true) {
            SkipBlanks();
            if (pos >= text.size()) {
                Fail("an unfinished tag <" + element.name + ">");
                return false;
            }
            if (Starts("/>")) {
                pos += 2;
                return true;
            }
            if (text[pos] == '>') {
                ++pos;
                return false;
            }
            std::string key = Name();
            if (key.empty()) {
                Fail("a stray character in the tag <" + element.name + ">");
                return false;
            }
            SkipBlanks();
            if (!Expect('=')) return false;
            SkipBlanks();
            if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) {
                Fail("an attribute value without quotes");
                return false;
            }
            const char quote = text[pos++];
            // Only the kind of quote that opened the value ends it, so the other kind may appear
            // inside.
            const size_t end = text.find(quote, pos);
            if (end == std::string_view::npos) {
                Fail("an unclosed attribute value");
                return false;
            }
            element.attributes.emplace_back(std::move(key), Decode(text.substr(pos, end - pos)));
            pos = end + 1;
        }
    }

    static void AddText(XmlElement& element, std::string piece) {
        element.texts.push_back(std::move(piece));
        // The null holds this piece's place among the children. Nulls and texts must stay equal in
        // number, since Gather pairs them by counting.
        element.order.push_back(nullptr);
    }

    // Replaces entities in one pass and never rereads its output, so an escaped ampersand followed
    // by "lt;" stays text and does not become a bracket.
    static std::string Decode(std::string_view raw) {
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const size_t end = raw.find(';', i);
            if (end == std::string_view::npos) {
                out += raw[i];
                continue;
            }
            const std::string_view name = raw.substr(i + 1, end - i - 1);
            std::optional<std::string> decoded;
            if (name == "lt") decoded = "<";
            if (name == "gt") decoded = ">";
            if (name == "amp") decoded = "&";
            if (name == "quot") decoded = "\"";
            if (name == "apos") decoded = "'";
            if (!name.empty() && name[0] == '#') {
                // Both "#65" and "#x41" give 65, the letter A. The number must use up all the
                // digits, so "#12z" is refused, and 0x10FFFF is the last Unicode code point.
                const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
                const std::string digits(name.substr(hex ? 2 : 1));
                char* stop = nullptr;
                const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
                if (!digits.empty() && stop && *stop == 0 && code > 0 && code <= 0x10FFFF) {
                    decoded = EncodeUtf8(std::u32string(1, static_cast<char32_t>(code)));
                }
            }
            if (!decoded) {
                // Copies only the ampersand; the characters after it go through the loop as usual,
                // so a real entity further on is still decoded.
                out += raw[i];
                continue;
            }
            out += *decoded;
            // Stops on the semicolon, which the loop's own step then passes.
            i = end;
        }
        return out;
    }

    std::string_view text;
    size_t pos = 0;
};

// For an order of null, child, null this appends the first text, everything inside the first
// child, then the second text. It recurses as deep as the elements are nested.
void Gather(const XmlElement& element, std::string& out) {
    size_t text = 0;
    size_t child = 0;
    for (const XmlElement* entry : element.order) {
        if (!entry) {
            out += element.texts[text++];
        } else {
            Gather(*element.children[child++], out);
        }
    }
}

}  // namespace

// Returns the first match when a key is repeated. The pointer leads into the element, so it must
// not be kept beyond it.
const std::string* XmlElement::Attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) return &value;
    }
    return nullptr;
}

std::string XmlElement::InnerText() const {
    std::string out;
    Gather(*this, out);
    return out;
}

XmlDocument XmlDocument::Parse(std::string_view text) {
    XmlDocument document;
    Reader reader(text);
    reader.Read(document.root);
    document.error = reader.error;
    return document;
}

}  // namespace VornLocalisation
