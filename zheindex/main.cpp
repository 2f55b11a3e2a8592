// kestrun2: the zhe separation-merging index tool.
#include "common/ui/Application.h"
#include "zheindex/main2.h"

int main(int argc, char** argv)
{
    // The factory builds the main window from the number format that runTool hands it.
    return kesui::runTool(argc, argv, "kestrun2", [](const common::NumberFormat& numbers) {
        auto form = std::make_unique<zheindex::TForm1>();
        // Every index that compute writes into the sheet is formatted with this number format.
        form->document().numberFormat = numbers;
        return form;
    });
}
