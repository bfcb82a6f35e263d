/*
 * Declares the JSON services and the two key-value stores built on them. Each store receives its
 * JSON service from outside and uses it for SetObject and GetObject alone; the other types go
 * directly to the storage beneath. Since both stores implement IDataService, code holding that
 * interface can work with either, and should call Save when its changes are complete, as the
 * secure store acts on it.
 */
#pragma once

#include <memory>

#include "games/number_merge/Root/services.h"

namespace Root {

/// JSON text in the shape the game stores: members in order, enumerations as integers, null as null.
class TovrelModule final : public IJsonService {
public:
    std::string ToJson(const Json& value) override;
    std::optional<Json> FromJson(const std::string& json) override;
};

/// The same operations on a second reader; nothing makes one.
class OrmundJsonModule final : public IJsonService {
public:
    std::string ToJson(const Json& value) override;
    std::optional<Json> FromJson(const std::string& json) override;
};

/// The plain key-value store.
class StashelModule final : public IDataService {
public:
    // Inside the initialiser the argument name means the parameter, not the member. The service
    // must not be null, because the object methods dereference it without a test.
    explicit StashelModule(std::shared_ptr<IJsonService> jsonService) : jsonService(std::move(jsonService)) {}

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetObject(const std::string& key, const Json& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::optional<Json> GetObject(const std::string& key) override;
    // Empty because the setters have already handed their values to Saved(); this class buffers
    // nothing.
    void Save() override {}
    bool HasKey(const std::string& key) override;

private:
    std::shared_ptr<IJsonService> jsonService;
};

/// The encrypted store.
class SecureStashelModule final : public IDataService {
public:
    explicit SecureStashelModule(std::shared_ptr<IJsonService> jsonService) : jsonService(std::move(jsonService)) {}

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetObject(const std::string& key, const Json& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    std::optional<Json> GetObject(const std::string& key) override;
    // Passes the request on to SecurityStashel, unlike the plain store, where it has no effect.
    void Save() override;
    bool HasKey(const std::string& key) override;

private:
    // Shared, so one JSON service can serve several stores and lives as long as the last of them.
    std::shared_ptr<IJsonService> jsonService;
};

}  // namespace Root
