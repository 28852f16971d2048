// The scripted touches of --input: any text reads as a script of touches or is refused with a DataError,
// and a script queues its touches into the input without failing.
#include "FuzzSupport.h"
#include "InputScript.h"
#include "engine/DataError.h"
#include "engine/Input/Input.h"
#include "engine/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog quiet;
    // Each input starts on an input with no touches.
    Engine::Runtime runtime;
    try
    {
        App::InputScript script = App::InputScript::Parse(Fuzz::Text(data, size), "fuzz.json");
        // Without a camera a touch placed in the world is refused with a DataError when its moment comes.
        for (std::int64_t step = 0; step < 4; ++step)
        {
            script.QueueSim(step, nullptr);
            script.QueueFrame(step + 1, nullptr);
            Engine::Input::BeginFrame();
        }
    }
    catch (const Engine::DataError&)
    {
    }
    return 0;
}
