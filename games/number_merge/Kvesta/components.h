#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"

// The game's data, kept apart from its scene objects and keyed by their instance ids.
class BoxCollider2D;

namespace Kvesta {

class BoardTileSystem;

/// A square of values, indexed (row, column), row 0 at the bottom.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, T fill = T{}) : rows(rows), cols(cols), cells(static_cast<size_t>(rows * cols), fill) {}

    int Rows() const { return rows; }
    int Cols() const { return cols; }
    bool Empty() const { return cells.empty(); }
    T& operator()(int row, int col) { return cells.at(Index(row, col)); }
    const T& operator()(int row, int col) const { return cells.at(Index(row, col)); }
    bool operator==(const Grid&) const = default;

private:
    size_t Index(int row, int col) const {
        if (row < 0 || row >= rows || col < 0 || col >= cols) throw std::out_of_range("cell outside the grid");
        return static_cast<size_t>(row) * cols + col;
    }

    int rows = 0;
    int cols = 0;
    std::vector<T> cells;
};

namespace Component {

struct TileFill;

struct PlayArea {
    Ref<Node> transform;
    Ref<BoxCollider2D> box;
    Vec3 offset;  // the area's lower-left corner, in the world
    Vec3 gridSize;
    Vec3 halfGridSize;
    Vec3 tileSize;
};

/// One tile of the board. The links are plain pointers to other records, whose addresses never change.
struct Tile {
    int number = 0;
    Ref<Node> transform;
    Ref<SpriteRenderer> renderer;
    Ref<WorldText> textMesh;
    Ref<WorldText> textMeshRender;
    Ref<Node> star;
    int row = 0;
    int col = 0;
    TileFill* fillNorth = nullptr;
    TileFill* fillSouth = nullptr;
    TileFill* fillEast = nullptr;
    TileFill* fillWest = nullptr;
    TileFill* fillNorthEast = nullptr;
    TileFill* fillSouthWest = nullptr;
    Tile* tileNorth = nullptr;
    Tile* tileSouth = nullptr;
    Tile* tileEast = nullptr;
    Tile* tileWest = nullptr;
    Tile* tileNorthEast = nullptr;
    Tile* tileSouthWest = nullptr;
    bool isMove = false;
    bool isMoveCheck = false;
    Tile* tileMoveBefore = nullptr;
};

/// A join between equal neighbours.
struct TileFill {
    Ref<Node> transform;
    Ref<SpriteRenderer> renderer;
};

struct Undo {
    Grid<int> numbers;
};

struct Board {
    Grid<Tile*> tiles;
    Grid<Vec3> gridPos;
    int size = 0;
    PlayArea playArea;
    int maxNumber = 0;
    int currentNumber = 0;
    std::vector<Undo> undo;  // index 0 the newest
    Undo tempUndo;
    int undoCount = 0;

    void InitUndo(int undoMax, int size);
};

enum class MergerGameState { NONE = 0, PLAY = 1, PAUSE = 2, MOVE_DOWN = 3, BREAK_ONE = 4 };

/// The game record; stored whole.
struct Game {
    std::optional<std::string> lastVersion;
    MergerGameState state = MergerGameState::NONE;
    int countAppPlay = 0;
    int score = 0;
    int bestScore = 0;
    int star = 0;
    bool isNewBest = false;
    bool isSound = true;
    int bestNumber = 0;
    int targetNumber = 13;
};

struct TempData {
    int starAdd = 0;  // the reward of the last game over
};

struct Empty {
    int emptyData = 0;
};

}  // namespace Component

class IComponentMap {
public:
    virtual ~IComponentMap() = default;
    virtual std::vector<int> GetArrayObjID() = 0;
    virtual bool IsContain(int objID) = 0;
    virtual void Remove(int objID) = 0;
};

/// Freed records, last freed on top. A record handed out again keeps the values it had.
template <class T>
class ComponentPool {
public:
    std::unique_ptr<T> Get() {
        if (m_Pool.empty()) return std::make_unique<T>();
        std::unique_ptr<T> record = std::move(m_Pool.back());
        m_Pool.pop_back();
        return record;
    }
    void Free(std::unique_ptr<T> component) { m_Pool.push_back(std::move(component)); }

private:
    std::vector<std::unique_ptr<T>> m_Pool;
};

/// Records by object id. A record keeps its address while it lives in the map or in the pool.
template <class T>
class ComponentMap final : public IComponentMap {
public:
    T* AddNew(int objID) {
        std::unique_ptr<T> record = m_Pool.Get();
        T* added = record.get();
        Add(objID, std::move(record));
        return added;
    }
    void Add(int objID, std::unique_ptr<T> component) {
        m_Map[objID] = std::move(component);
        m_IsArrayChanged = m_IsListChanged = true;
    }
    /// Throws when absent.
    T* Get(int objID) { return m_Map.at(objID).get(); }
    bool IsContain(int objID) override { return m_Map.contains(objID); }
    void Remove(int objID) override {
        auto found = m_Map.find(objID);
        if (found == m_Map.end()) return;
        m_Pool.Free(std::move(found->second));
        m_Map.erase(found);
        m_IsArrayChanged = m_IsListChanged = true;
    }
    /// The cached list of keys, refilled in place when the map has changed since the last call. Callers may remove
    /// records while they walk it.
    const std::vector<int>& GetListObjID() {
        if (m_IsListChanged) {
            m_ListObjID.clear();
            for (const auto& [id, record] : m_Map) m_ListObjID.push_back(id);
            m_IsListChanged = false;
        }
        return m_ListObjID;
    }
    std::vector<int> GetArrayObjID() override {
        if (m_IsArrayChanged) {
            m_ArrayObjID.clear();
            for (const auto& [id, record] : m_Map) m_ArrayObjID.push_back(id);
            m_IsArrayChanged = false;
        }
        return m_ArrayObjID;
    }
    int Count() const { return static_cast<int>(m_Map.size()); }

private:
    std::map<int, std::unique_ptr<T>> m_Map;
    std::vector<int> m_ArrayObjID;
    std::vector<int> m_ListObjID;
    bool m_IsArrayChanged = true;
    bool m_IsListChanged = true;
    ComponentPool<T> m_Pool;
};

/// The store of records, which outlives the scene.
class Components {
public:
    static std::vector<std::shared_ptr<IComponentMap>>& s_ListMap();
    static inline std::shared_ptr<ComponentMap<Kvesta::Component::Empty>> TestMapEmpty;
    static inline std::shared_ptr<ComponentMap<Kvesta::Component::Tile>> MapTile;
    static inline std::shared_ptr<ComponentMap<Kvesta::Component::TileFill>> MapTileFill;
    static inline Kvesta::Component::Empty TestStaticEmpty;
    static inline Kvesta::Component::Board GameBoard;
    static inline Kvesta::Component::Game GameData;
    static inline Kvesta::Component::TempData Temp;

    template <class T>
    static std::shared_ptr<ComponentMap<T>> NewMap(const std::shared_ptr<ComponentMap<T>>& /*unused*/ = nullptr) {
        auto map = std::make_shared<ComponentMap<T>>();
        s_ListMap().push_back(map);
        return map;
    }
    static void Remove(int objID);
    /// New empty tile and join maps and a fresh temporary record. The board and the game record stay.
    static void ResetALl();
    /// For tests: everything as at the first use.
    static void ResetForTests();
};

class EmptySystem {
public:
    void DoSomething() {}
};

/// The rule objects.
class Systems {
public:
    static EmptySystem& Empty();
    static BoardTileSystem& BoardTile();
};

}  // namespace Kvesta
