#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/Assets/AssetLoader.h"
#include "engine/DataError.h"
#include "support/HeadlessTest.h"
#include "tasks/Task.h"

/// A frame loop whose assets directory is a fresh temporary one: write the catalog and files, then load.
class AssetsTest : public HeadlessTest
{
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        _assets = dataDirectory() / "assets";
        std::filesystem::create_directories(_assets);
        Engine::Application::SetAssetsPath(_assets);
        Engine::AssetLoader::Clear();
    }

    void TearDown() override
    {
        Engine::AssetLoader::Clear();
        Engine::Application::SetAssetsPath({});
        HeadlessTest::TearDown();
    }

    /// Writes text to a file below the assets directory (folders made as needed).
    void Write(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path file = _assets / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// Runs frames until the task finishes (at most 10).
    template <class T>
    void Finish(Tasks::Task<T>& task)
    {
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    /// The DataError a finished task failed with; fails the test when it did not fail so.
    template <class T>
    Engine::DataError FailureOf(Tasks::Task<T>& task)
    {
        try
        {
            task.GetResult();
        }
        catch (const Engine::DataError& e)
        {
            return e;
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << "failed with another error: " << e.what();
            return Engine::DataError("", "", "");
        }
        ADD_FAILURE() << "the load succeeded";
        return Engine::DataError("", "", "");
    }

    const std::filesystem::path& assets() const { return _assets; }

    static constexpr const char* SquareSvg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect width=\"64\" "
        "height=\"64\" "
        "fill=\"#c04040\"/></svg>";

private:
    std::filesystem::path _assets;
};
