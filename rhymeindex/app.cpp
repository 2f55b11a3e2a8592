// kestrun: the rhyme separation-merging index tool.
#include "rhymeindex/main.h"
#include "common/ui/Application.h"

int main(int argc, char** argv)
{
    return kesui::runTool(argc, argv, "kestrun", [] { return std::make_unique<rhymeindex::TForm1>(); });
}
