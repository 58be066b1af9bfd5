#pragma once

#include "services/storage/data_controller.h"

namespace Qelv {

template <class TSave, class TConfig>
class BaseGameModuleHomeButton;

/// The controller of a feature that has a save record and a configuration of its own. Both are loaded at their first
/// use, and from then on the record is part of every save.
template <class TSave, class TConfig>
class BaseGameModuleController : public _BaseBehaviour, public IController {
public:
    std::shared_ptr<TSave> dataSave;
    std::shared_ptr<TConfig> dataConfig;

    void LocateController() override { Controllers::Add(this); }
    virtual std::string KEY_DATA_SAVE() const { return {}; }
    /// Such as "Config/CollectionConfig", which is assets/config/CollectionConfig.json.
    virtual std::string KEY_PATH_CONFIG() const { return {}; }
    virtual BaseGameModuleHomeButton<TSave, TConfig>* homeButton() { return nullptr; }
    virtual void UpdateHomeUI() {}
    virtual std::string GetDeadlineTime() { return {}; }

    TSave& DataSave() {
        if (!dataSave) {
            auto& data = Controllers::Get<DataController>();
            dataSave = data.LoadData<TSave>(KEY_DATA_SAVE());
            data.SetAutoSaveObject(KEY_DATA_SAVE(), dataSave);
        }
        return *dataSave;
    }
    TConfig& DataConfig() {
        if (!dataConfig) {
            const std::string path = KEY_PATH_CONFIG();
            LoadShared(dataConfig, "config/" + path.substr(path.find('/') + 1) + ".json");
        }
        return *dataConfig;
    }
};

}  // namespace Qelv
