// Time of one "Calculate" press in the real main window: the tempo check, all
// the note lengths and the label updates that follow, without painting.

#include "app/brivane.h"
#include "app/globals.h"
#include "main_window/principal.h"
#include "desktop/services.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    VariablesGlobales::Initialise();
    Brivane app(argc, argv);
    app.setVersionData(Brivane::programVersion());
    Principal& w = Instance<Principal>();

    const char* tempos[] = {"120", "110", "55", "33", "300"};
    constexpr int kRounds = 200;
    constexpr int kPresses = 50;
    std::vector<double> perPress;
    for (int round = 0; round < kRounds; ++round) {
        w.YourTEMPO().setText(QString::fromLatin1(tempos[round % 5]));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kPresses; ++i)
            w.Calcular().click();
        perPress.push_back(double(timer.nsecsElapsed()) / kPresses / 1000.0);
    }
    std::sort(perPress.begin(), perPress.end());
    std::printf("Calculate: median %.1f us per press, best %.1f us, worst %.1f us (%d rounds of %d presses)\n",
                perPress[perPress.size() / 2], perPress.front(), perPress.back(), kRounds, kPresses);
    return 0;
}
