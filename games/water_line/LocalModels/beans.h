#pragma once

#include "games/water_line/LocalModels/local_bean.h"

// The rows of the nine tables. Fields are listed in file order, after the `ID` that every row begins with.
namespace water_line::LocalModels::Bean {

/// What all rows share. `T` names its file in `data_file` and reads the rest of its fields in `ReadFields`.
template <class T>
class Row : public LocalBean {
public:
    int ID = 0;

    std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<T>(); }
    std::string GetFilename() const override { return T::data_file; }

protected:
    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadField(fields), ...);
    }

private:
    bool readImpl() override {
        Read(ID);
        static_cast<T*>(this)->ReadFields();
        return true;
    }
    void ReadField(int& field) { field = readInt(); }
    void ReadField(std::string& field) { field = readLocalString(); }
};

struct Level_Item final : Row<Level_Item> {
    static constexpr auto data_file = "Level_Item";
    int Level = 0;
    int Map = 0;                // names the map and its hint file
    int UnlockPreposition = 0;  // the level whose pass unlocks this one
    int RewardGold = 0;
    std::string Crown;  // "1,<line budget>;2,<limit for two crowns>;3,<limit for three>"
    int guide = 0;      // 1: the hint is shown and traced at the start

    void ReadFields() { Read(Level, Map, UnlockPreposition, RewardGold, Crown, guide); }
};

struct Shop_Shop final : Row<Shop_Shop> {
    static constexpr auto data_file = "Shop_Shop";
    int ItemId = 0;
    int Type = 0;
    int Price = 0;

    void ReadFields() { Read(ItemId, Type, Price); }
};

struct ItemTemp_Award final : Row<ItemTemp_Award> {
    static constexpr auto data_file = "ItemTemp_Award";
    std::string Describe;
    int Type = 0;
    std::string Name;
    std::string Icon;  // a sprite's name, or RRGGBBAA for a water colour
    int IsNormar = 0;  // 1: the default item of its type

    void ReadFields() { Read(Describe, Type, Name, Icon, IsNormar); }
};

struct Turntable_Award final : Row<Turntable_Award> {
    static constexpr auto data_file = "Turntable_Award";
    std::string Describe;
    int Type = 0;
    std::string Name;
    std::string Icon;
    int power = 0;  // its weight in the draw
    int num = 0;

    void ReadFields() { Read(Describe, Type, Name, Icon, power, num); }
};

struct VideoReward_Gold final : Row<VideoReward_Gold> {
    static constexpr auto data_file = "VideoReward_Gold";
    int Gold = 0;
    int Probability = 0;

    void ReadFields() { Read(Gold, Probability); }
};

struct VideoReward_Item final : Row<VideoReward_Item> {
    static constexpr auto data_file = "VideoReward_Item";
    int ItemId = 0;
    int Probability = 0;

    void ReadFields() { Read(ItemId, Probability); }
};

template <class T>
struct TypeRow : Row<T> {
    std::string describe;
    int AwardType = 0;
    int descIndex = 0;

    void ReadFields() { this->Read(describe, AwardType, descIndex); }
};

struct ItemTemp_Type final : TypeRow<ItemTemp_Type> {
    static constexpr auto data_file = "ItemTemp_Type";
};

struct Item_Type final : TypeRow<Item_Type> {
    static constexpr auto data_file = "Item_Type";
};

struct Item_Award final : Row<Item_Award> {
    static constexpr auto data_file = "Item_Award";
    std::string describe;
    int type = 0;
    std::string name;
    int nameIndex = 0;
    std::string icon;

    void ReadFields() { Read(describe, type, name, nameIndex, icon); }
};

}  // namespace water_line::LocalModels::Bean
