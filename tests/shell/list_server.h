#pragma once

#include <memory>
#include <string>

/// A web server on the loopback interface for the house-ad list. "/list" is the list and "/icon/NAME=s256" a picture
/// from the fixtures; "/text" is no picture, "/error" fails and "/silent" never answers.
class ListServer {
public:
    ListServer();
    ~ListServer();

    std::string Url(const std::string& path) const;
    /// The "file:" address of one of the pictures.
    static std::string FileUrl(const std::string& name);
    /// A well-formed record of the app "red", "green" or "blue", by default with the icon of that name.
    std::string Record(const std::string& name, const std::string& bonus = "60", const std::string& icon = {}) const;

    void SetList(const std::string& text);
    /// While it is off, icons answer with an error.
    void SetServesIcons(bool serves);

private:
    struct State;
    std::unique_ptr<State> state;
};
