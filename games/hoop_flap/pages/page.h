#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

class IPage {
public:
    virtual ~IPage() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
};

/// One screen of the game's UI, on a node with a canvas group. A shown page is opaque and takes touches; a hidden one
/// lets them through. Hiding a page also hides its open children, and showing it again brings back exactly those.
template <class T>
class Page : public Singleton<T>, public IPage {
public:
    /// A part of some other node that hears when page T is shown or hidden.
    class Element : public Component {
    public:
        virtual void OnPageShown() {}
        virtual void OnPageHidden() {}

    protected:
        void Awake() override {
            if (T* page = T::i()) page->elements.emplace_back(this);
        }
        void OnDestroy() override {
            // The page may have gone first.
            if (T* page = T::i())
                std::erase_if(page->elements, [this](const Ref<Element>& e) { return !e || e == this; });
        }
    };

    Ref<ui::Group> self;
    Ref<ui::Frame> framlet;
    bool visible = false;
    std::vector<Ref<IPage>> childPages;
    std::vector<Ref<Element>> elements;
    std::vector<Ref<IPage>> toActivate;

    void Show() override {
        SetGroup(true);
        visible = true;
        for (const Ref<Element>& element : std::vector(elements)) {
            if (element) element->OnPageShown();
        }
        const std::vector<Ref<IPage>> reopen = std::move(toActivate);
        toActivate.clear();
        for (const Ref<IPage>& child : reopen) {
            if (child) child->Show();
        }
    }
    void Hide() override {
        SetGroup(false);
        visible = false;
        for (const Ref<Element>& element : std::vector(elements)) {
            if (element) element->OnPageHidden();
        }
        for (const Ref<IPage>& child : childPages) {
            if (!child || !child->IsVisible()) continue;
            toActivate.push_back(child);
            child->Hide();
        }
    }
    bool IsVisible() const override { return visible; }
    void AddChild(IPage& child) { childPages.emplace_back(&child); }

protected:
    void Awake() override {
        Singleton<T>::Awake();
        self = this->node().template Get<ui::Group>();
        framlet = this->node().template Get<ui::Frame>();
        SetGroup(false);
        visible = false;
    }
    void SetGroup(bool shown) {
        if (self) self->SetShown(shown);
    }
};

class ISubpagePage {
public:
    virtual ~ISubpagePage() = default;
    virtual void ShowSubpage(const std::string& name) = 0;
};

/// A page with named parts of which one shows at a time.
template <class T>
class SubpagePage : public Page<T>, public ISubpagePage {
public:
    std::vector<Ref<ui::Group>> subpages;

    void ShowSubpage(const std::string& name) override {
        for (const Ref<ui::Group>& part : subpages) {
            if (part) part->SetShown(part->node().Name() == name);
        }
    }
};

/// A page that fades in quickly each time it is shown.
template <class T>
class FadingInPage : public Page<T> {
public:
    static constexpr float kFadeSpeed = 10;  // alpha per second

    void Show() override {
        if (this->visible) return;
        Page<T>::Show();
        if (this->self) this->self->SetAlpha(0);
        fading = true;
    }
    void Hide() override {
        Page<T>::Hide();
        fading = false;
    }

protected:
    void Awake() override {
        Page<T>::Awake();
        fading = false;
    }
    void Update() override {
        if (!fading || !this->visible || !this->self) return;
        const float alpha = this->self->Alpha() + kFadeSpeed * Time::Delta();
        this->self->SetAlpha(std::min(alpha, 1.0f));
        if (alpha >= 1) fading = false;
    }

private:
    bool fading = false;
};

}  // namespace hoop_flap
