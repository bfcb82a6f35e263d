#pragma once

#include <span>

#include "engine/core/node.h"

class Camera;
struct TextQuad;

namespace ui {
class Frame;
}

// The sizes that these adapters copy are those beyond the span between a frame's anchors.
namespace water_line {

/// Gives a frame the size of another.
class UIAdaptive : public Component {
public:
    /// Its own frame unless set.
    Ref<ui::Frame> mRectTran;

    virtual void AdaptiveToObject(const ui::Frame& reference);

protected:
    void Awake() override;
};

/// Takes the size of a chosen frame when it starts.
class UIAdaptiveObject : public UIAdaptive {
public:
    Ref<ui::Frame> adaptiveObjRectTran;

protected:
    void Start() override;
};

/// The same, of its parent unless another frame is chosen.
class UIAdaptiveParent final : public UIAdaptiveObject {
    void Start() override;
};

/// Takes the size of a camera's whole view when it wakes, at 100 units for each of the world's.
class UIAdaptiveScreen final : public UIAdaptive {
public:
    /// The main camera unless set.
    Ref<Camera> cam;

private:
    void Awake() override;
};

/// Sizes a view to the UI root.
class UIAdaptivePoivt : public Component {
public:
    virtual void AdaptiveToObject(const ui::Frame& reference);

private:
    Ref<ui::Frame> mRectTran;
};

/// Widens the gaps between the characters of each line of its node's text.
class TextSpacing final : public Component {
public:
    /// One line, as a run of vertices at six for each character.
    class Line {
    public:
        static constexpr int kVerticesPerCharacter = 6;

        Line(int startVertexIndex, int length)
            : _startVertexIndex(startVertexIndex), _vertexCount(length * kVerticesPerCharacter) {}
        int StartVertexIndex() const { return _startVertexIndex; }
        int EndVertexIndex() const { return _startVertexIndex + _vertexCount - 1; }
        int VertexCount() const { return _vertexCount; }

    private:
        int _startVertexIndex;
        int _vertexCount;
    };

    float _textSpacing = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ModifyMesh(std::span<TextQuad> quads) const;
};

}  // namespace water_line
