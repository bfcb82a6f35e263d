#pragma once

#include <functional>

#include "engine/ui/pointer.h"

namespace ui {

/// A clipped window onto a longer child, "Content", that a finger drags and flings. It runs on real time.
class ScrollView : public Target, public PointerHandler {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    /// Hangs from the top edge, or from the left, and is as wide, or as high, as the window. Put the items below it.
    Node& Content() const { return content->node(); }
    ScrollView& SetContentLength(float length);
    /// How far the content has moved up, or to the left.
    float Offset() const { return offset; }
    /// Clamped. Stops any motion.
    void SetOffset(float value);

    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

protected:
    void OnAdded() override;
    void OnDisable() override { *motion = {}; }
    /// The least and the greatest offset at rest.
    virtual Vec2 Limits() const;
    /// Each frame in which no finger holds it.
    virtual void Coast(float seconds);
    virtual void OnMoved() {}
    void MoveTo(float value);
    /// Where the present fling would end, were there no limits.
    float FlingEnd() const;

    struct Motion {
        std::optional<int> finger;
        float velocity = 0;  // units per second
    };

    Ref<Frame> content;
    Transient<Motion> motion;

private:
    void LateUpdate() override;

    Axis axis;
    float offset = 0;
    float offsetLastFrame = 0;
};

/// A vertical list of rows of one height, which keeps nodes only for those in view.
class RecyclingList : public ScrollView {
public:
    /// Answers `TakeRow`, filled in for that index, or null for no row.
    using Provider = std::function<Node*(RecyclingList& list, int index)>;

    /// The builder is handed a new row whose frame is as wide as the list and one row high.
    RecyclingList& AddRowTemplate(std::string name, std::function<void(Node&)> build);
    RecyclingList& SetRowHeight(float height);
    /// Shows the list from the top.
    void SetRows(int count, Provider rowProvider);
    /// For the provider: a row of that template, recycled or new, and awake if the list is.
    Node& TakeRow(std::string_view templateName);
    /// Asks the provider again for every row in view.
    void Refresh();

private:
    struct Row {
        Ref<Node> node;
        size_t kind = 0;
        std::optional<int> index;  // none while it is spare
    };

    struct Rows {
        int count = 0;
        Provider provider;
        std::vector<Row> made;
        Vec2i shown;  // the first index, and one past the last
        int asking = 0;
    };

    void OnEnable() override { OnMoved(); }
    void OnMoved() override;
    void Ask(int index);
    void HideSpareRows();

    float rowHeight = 100;
    std::vector<std::pair<std::string, std::function<void(Node&)>>> templates;
    Transient<Rows> rows;
};

/// A horizontal view that always comes to rest with one item in its middle. The items are the active children of the
/// content, whose origin is in the middle at offset 0: an item is centred when the offset equals its local x.
class Carousel : public ScrollView {
public:
    Carousel() : ScrollView(Axis::Horizontal) {}

    /// Raised when an item has come to rest in the middle, even if it was there before.
    Event<Node&> onCentered;

    void CenterOn(Node& item);
    /// The item that is in the middle or on its way there; null before any is.
    Node* Centered() const { return goal.Get(); }

    void OnDragEnd(const Pointer& pointer) override;

private:
    void OnAdded() override;
    Vec2 Limits() const override;
    void Coast(float seconds) override;

    Ref<Node> goal;
    bool arrived = true;
};

}  // namespace ui
