#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace cannon_tower {

/// Makes its node's mesh a tube or flat annulus about the vertical axis, with a slice cut out of the circle.
class RingObject final : public Component {
public:
    enum class PivotPosition { Botttom = 0, Center = 1, Top = 2 };
    enum class NormalsType { Vertex = 0, Face = 1 };
    using ThisUpdate = void (RingObject::*)();

    // Kept with the template's settings; generation reads none of them.
    ThisUpdate thisUpdate = nullptr;
    bool flatNormals = false;

    float radius0 = 0.5f;
    float radius1 = 1;
    float height = 1;
    int sides = 60;
    int heightSegments = 1;
    float slice = 0;
    float oldSlice = 0;
    float slice_increaseCounter = 0;
    bool isRotateOnScale = false;
    Vec3 _oldAngles;
    Vec3 _newAngles;
    bool radialMapping = false;
    PivotPosition _pivotpos = PivotPosition::Botttom;
    NormalsType _normalType = NormalsType::Vertex;
    Ref<MeshRenderer> meshFilter;
    MeshPtr mesh;

    void UpdateMesh_New(float _slice);
    void UpdateMesh(float _slice);
    void baseObjects(float _innerRadius, float _outerradius, float slicefactor);
    void baseObjects(float _innerRadius, float _outerradius, float slicefactor, float _height);

    /// The geometry alone. Logs when it is very large, and builds it all the same.
    static MeshData GenerateGeometry(float radius0, float radius1, float height, int sides, int heightSegments,
                                     float slice, bool radialMapping, NormalsType normalsType,
                                     PivotPosition pivotPosition);

private:
    void Awake() override;
    void Regenerate();
};

}  // namespace cannon_tower
