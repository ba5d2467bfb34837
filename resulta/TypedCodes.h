#pragma once

#include <QLatin1String>
#include <QString>

#include <optional>

// The codes a user may type into a window and end with Enter, and what each
// does. Nothing on screen tells of them; the windows read what was typed
// since the last Enter (frame/TypedBuffer) and act on what this table says.
namespace TypedCodes {

enum class Window { Test, Results };

enum class Code {
    // The correct option of every question turns khaki, at any time.
    ShowAnswers,
    // The test ends at once, before or after the start, and the result shows
    // the instant value (Scoring::instantValue) whatever the answers were
    // (principal/Sitting, End::InstantFinish).
    InstantFinish,
    // Ten more on the IQ shown, the band following it (Scoring::plusTen).
    PlusTen,
};

struct Entry
{
    QLatin1String typed;
    Window window;
    Code code;
};

inline constexpr Entry table[] = {
    {QLatin1String("vejagabarito.ligue"), Window::Test, Code::ShowAnswers},
    {QLatin1String("vitoria.final"), Window::Test, Code::InstantFinish},
    {QLatin1String("maisdezpontos"), Window::Results, Code::PlusTen},
};

// The code `typed` stands for in `window`; none for anything else, a code
// of the other window included.
inline std::optional<Code> find(Window window, const QString &typed)
{
    for (const Entry &entry : table)
        if (entry.window == window && typed == entry.typed)
            return entry.code;
    return std::nullopt;
}

} // namespace TypedCodes
