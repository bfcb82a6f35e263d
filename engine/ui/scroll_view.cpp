/*
 * Moves a content frame by an offset, and builds a recycling list and a carousel on that. While a
 * finger holds the view, OnDrag moves the content and LateUpdate measures its speed; afterwards
 * LateUpdate lets Coast carry it on. These moves and SetOffset all pass through MoveTo, which
 * places the content and then calls OnMoved, where the list brings in its rows. The carousel
 * replaces Limits and Coast to settle on an item.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace ui {
namespace {

// Rates are per second: what they act on falls to 1/e in 1/rate seconds.
constexpr float kFriction = 3;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kSlowestFling = 10;       // units per second
constexpr float kOverscrollGive = 0.35f;  // how much of a finger's move the content follows beyond its ends
constexpr float kCloseEnough = 1;
constexpr float kCarouselFlingShare = 0.35f;

float Approach(float from, float to, float rate, float seconds) {
    // The exponential makes the result independent of the frame rate: two steps of 0.01 seconds
    // equal one of 0.02.
    return Lerp(to, from, std::exp(-rate * seconds));
}

float Spring(float from, float to, float seconds) {
    const float next = Approach(from, to, kSpringRate, seconds);
    // The approach alone would never quite arrive. Landing exactly on the target lets Coast stop,
    // and the carousel compare for equality.
    return std::abs(next - to) < kCloseEnough ? to : next;
}

}  // namespace

void ScrollView::OnAdded() {
    Target::OnAdded();
    node().GetOrAdd<Clip>();
    content = node().AddChild("Content").Add<Frame>();
    if (axis == Axis::Vertical) {
        content->SetPivot(kTop).Cover(kTopLeft, kTopRight);
    } else {
        content->SetPivot(kLeftEdge).Cover(kBottomLeft, kTopLeft);
    }
}

ScrollView& ScrollView::SetContentLength(float length) {
    axis == Axis::Vertical ? content->SetHeight(length) : content->SetWidth(length);
    return *this;
}

Vec2 ScrollView::Limits() const {
    const Vec2 excess = content->Size() - FrameOf(*this).Size();
    // Content of 1000 in a window of 400 gives 0 to 600; content shorter than the window gives 0
    // to 0.
    return {0, std::max(0.0f, axis == Axis::Vertical ? excess.y : excess.x)};
}

void ScrollView::SetOffset(float value) {
    motion->velocity = 0;
    const Vec2 limits = Limits();
    MoveTo(Clamp(value, limits.x, limits.y));
}

void ScrollView::MoveTo(float value) {
    offset = value;
    content->SetAnchoredPosition(axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0});
    OnMoved();
}

// The newest finger takes over, and OnDrag ignores the one before.
void ScrollView::OnDragBegin(const Pointer& pointer) {
    *motion = {pointer.finger};
    offsetLastFrame = offset;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    // Both points are converted, so that the move is measured in the view's own units.
    const auto now = FrameOf(*this).FromScreen(pointer.position);
    const auto before = FrameOf(*this).FromScreen(pointer.position - pointer.delta);
    if (motion->finger != pointer.finger || !now || !before) return;
    const float wanted = offset + (axis == Axis::Vertical ? now->y - before->y : before->x - now->x);
    const Vec2 limits = Limits();
    // The range is stretched to the present offset, so only a move further out is damped and one
    // back inwards is followed in full. With limits 0 to 600, a move from 590 to 610 ends at
    // 603.5.
    const float followed = Clamp(wanted, std::min(limits.x, offset), std::max(limits.y, offset));
    MoveTo(Lerp(followed, wanted, kOverscrollGive));
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (motion->finger == pointer.finger) motion->finger.reset();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The speed below is divided by this.
    if (seconds <= 0) return;
    // A finger that rests before it lifts lets the speed fade, so no fling follows.
    if (motion->finger) {
        motion->velocity =
            Approach(motion->velocity, (offset - offsetLastFrame) / seconds, kVelocitySmoothing, seconds);
    } else {
        Coast(seconds);
    }
    offsetLastFrame = offset;
}

void ScrollView::Coast(float seconds) {
    const Vec2 limits = Limits();
    const float inside = Clamp(offset, limits.x, limits.y);
    float& velocity = motion->velocity;
    // Beyond an end the speed fades at 28 per second instead of 3, while Spring pulls the content
    // back.
    velocity = Approach(velocity, 0, inside == offset ? kFriction : 2 * kSpringRate, seconds);
    if (std::abs(velocity) < kSlowestFling) velocity = 0;
    if (velocity != 0 || inside != offset) MoveTo(Spring(offset, inside, seconds) + velocity * seconds);
}

float ScrollView::FlingEnd() const {
    // The sum of a speed that fades at this rate: 600 units per second carry the content 200
    // further.
    return offset + motion->velocity / kFriction;
}

RecyclingList& RecyclingList::AddRowTemplate(std::string name, std::function<void(Node&)> build) {
    templates.emplace_back(std::move(name), std::move(build));
    return *this;
}

RecyclingList& RecyclingList::SetRowHeight(float height) {
    Require(height > 0, "a list's rows need a height above 0");
    rowHeight = height;
    return *this;
}

void RecyclingList::SetRows(int count, Provider rowProvider) {
    rows->count = std::max(count, 0);
    rows->provider = std::move(rowProvider);
    // With no row shown or assigned, the move below asks for each row in view afresh. The nodes
    // stay for reuse.
    rows->shown = {};
    for (Row& row : rows->made) row.index.reset();
    // The length comes first, because the offset is clamped to it.
    SetContentLength(static_cast<float>(rows->count) * rowHeight).SetOffset(0);
    // Needed even after the move, which returns early when the new range is empty and would leave
    // old rows visible.
    HideSpareRows();
}

Node& RecyclingList::TakeRow(std::string_view templateName) {
    const auto found = std::ranges::find_if(templates, [&](const auto& entry) { return entry.first == templateName; });
    Require(found != templates.end(), "the list has no row template of that name: call AddRowTemplate first");
    const auto kind = static_cast<size_t>(found - templates.begin());
    for (Row& row : rows->made) {
        if (row.index || row.kind != kind || !row.node) continue;
        // Ask sets `asking` just before it calls the provider, so a row is to be taken only from
        // there.
        row.index = rows->asking;
        return row.node->SetActive(true);
    }
    const BuildScope scope;
    Node& row = Content().AddChild(found->first);
    row.Add<Frame>().Cover(kTopLeft, kTopRight).SetHeight(rowHeight);
    rows->made.push_back({row, kind, rows->asking});
    // Runs once for each node. A recycled row still holds what it last showed, so the provider has
    // to fill in everything that varies.
    found->second(row);
    return row;
}

void RecyclingList::Ask(int index) {
    rows->asking = index;
    Node* row = rows->provider(*this, index);
    // With rows of 100, index 2 is placed at -250: two rows and a half down.
    if (row) FrameOf(*row).SetAnchoredPosition({0, -(static_cast<float>(index) + 0.5f) * rowHeight});
}

// One row at a time, so that each index gets its own node back and a press on it survives.
void RecyclingList::Refresh() {
    for (int index = rows->shown.x; index < rows->shown.y; ++index) {
        const auto row = std::ranges::find(rows->made, std::optional(index), &Row::index);
        if (row != rows->made.end()) {
            row->index.reset();
            // TakeRow searches from the front, so it finds this node first if the provider asks
            // for the same template.
            std::rotate(rows->made.begin(), row, row + 1);
        }
        Ask(index);
    }
    HideSpareRows();
}

void RecyclingList::OnMoved() {
    if (!node().ActiveInTree()) return;
    // At offset 150, with rows of 100 and a window of 400, this gives 1 to 6, that is rows 1 to 5.
    // The clamp covers offsets beyond the ends.
    const Vec2i wanted{std::clamp(FloorToInt(Offset() / rowHeight), 0, rows->count),
                       std::clamp(CeilToInt((Offset() + FrameOf(*this).Size().y) / rowHeight), 0, rows->count)};
    const Vec2i before = std::exchange(rows->shown, wanted);
    if (before == wanted) return;
    // Rows that left the view are freed before new ones are asked for, so that they can serve
    // again.
    for (Row& row : rows->made) {
        if (row.index < wanted.x || row.index >= wanted.y) row.index.reset();
    }
    for (int index = wanted.x; index < wanted.y; ++index) {
        if (index < before.x || index >= before.y) Ask(index);
    }
    // Hiding waits until now, so that a row reused at once is not switched off and on.
    HideSpareRows();
}

void RecyclingList::HideSpareRows() {
    for (const Row& row : rows->made) {
        if (!row.index && row.node) row.node->SetActive(false);
    }
}

void Carousel::OnAdded() {
    // The base creates the content, whose anchors are then replaced.
    ScrollView::OnAdded();
    content->SetPivot(kCenter).Cover(kBottom, kTop);
}

Vec2 Carousel::Limits() const {
    // Starts inverted, so that having no active item can be told apart and gives 0 to 0.
    Vec2 limits{kInfinity, -kInfinity};
    for (const Node* item : Content().Children()) {
        const float x = item->LocalPosition().x;
        if (item->Active()) limits = {std::min(limits.x, x), std::max(limits.y, x)};
    }
    return limits.x <= limits.y ? limits : Vec2{};
}

void Carousel::CenterOn(Node& item) {
    Require(item.Parent() == &Content(), "a carousel centres only the children of its content");
    goal = item;
    // Set even if the item is already in the middle, so that Coast raises `onCentered` again.
    arrived = false;
}

void Carousel::OnDragEnd(const Pointer& pointer) {
    ScrollView::OnDragEnd(pointer);
    // From offset 100 at speed 600 the fling would end at 300, so the aim is 170. Of items at 0
    // and 300, the second is then the nearer.
    const float aim = Lerp(Offset(), FlingEnd(), kCarouselFlingShare);
    const auto distance = [aim](const Node* item) {
        return item->Active() ? std::abs(item->LocalPosition().x - aim) : kInfinity;
    };
    const auto items = Content().Children();
    if (!items.empty()) CenterOn(**std::ranges::min_element(items, {}, distance));
}

void Carousel::Coast(float seconds) {
    if (arrived || !goal) return;
    // The goal's position is read each frame, so an item that moves on the way is still met.
    MoveTo(Spring(Offset(), goal->LocalPosition().x, seconds));
    arrived = Offset() == goal->LocalPosition().x;
    // `arrived` is set before the event, so a listener may call CenterOn to start the next move.
    if (arrived) onCentered.Raise(*goal);
}

}  // namespace ui
