#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/services/store.h"

/// The store's database in the data folder, which it holds for this process alone.
class StoreFile {
public:
    /// Throws a message for the user if the folder cannot be written or is in use.
    explicit StoreFile(std::string folder);
    ~StoreFile();

    /// Opens the database and reads it whole. A damaged one is moved aside, and `notice` then says so.
    Store::Table Load(std::string& notice);
    /// Makes these keys what they are in the table, all or none. Throws if it cannot.
    void Write(const Store::Table& table, std::span<const std::string* const> keys);

private:
    class Lock;
    class Database;

    std::string folder;
    std::unique_ptr<Lock> lock;
    std::unique_ptr<Database> database;
};
