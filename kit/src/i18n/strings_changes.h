#pragma once
// Whether the language changed since `seen` last caught up, catching it up: a cache of laid-out
// texts keeps only the language shown, or a day of switching would keep both languages' worth.
// Defined beside tabroSetStringsLanguage, one count for the program.
bool tabroStringsChangedSince(int& seen);
