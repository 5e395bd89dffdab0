#pragma once
// Counts the themes put in force. What is kept drawn in a theme's colours (icon faces, boxes
// drawn once as images) is dropped when the count moves on: the old colours are not painted
// again until that theme comes back, and a day of switching would keep every theme's worth.
// One count for the program, defined beside tabroApplyTheme: an inline function's own static
// would be a copy per shared library that includes it.
unsigned& tabroThemeGeneration();

// Empties cache when a theme was put in force since it was last looked at.
template <class Cache> void tabroDropIfRethemed(Cache& cache, unsigned& seen) {
    if (seen == tabroThemeGeneration())
        return;
    cache.clear();
    seen = tabroThemeGeneration();
}
