// kestrun: the rhyme separation-merging index tool.
#include "rhymeindex/main.h"
#include "common/ui/Application.h"

int main(int argc, char** argv)
{
    // The factory stores runTool's number format in the document, where the T test formats its
    // variance and t.
    return kesui::runTool(argc, argv, "kestrun", [](const common::NumberFormat& numbers) {
        auto form = std::make_unique<rhymeindex::TForm1>();
        form->document().numberFormat = numbers;
        return form;
    });
}
