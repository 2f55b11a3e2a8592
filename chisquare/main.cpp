// KESTRUN3: the chi-square tool.
#include "chisquare/MAIN3.h"
#include "common/ui/Application.h"

// Builds the chi-square window for the shared tool runner and gives its document the number format
// the runner passes in.
int main(int argc, char** argv)
{
    return kesui::runTool(argc, argv, "KESTRUN3", [](const common::NumberFormat& numbers) {
        auto form = std::make_unique<chisquare::TForm1>();
        form->document().numberFormat = numbers;
        return form;
    });
}
