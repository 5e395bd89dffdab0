#pragma once
// The connection state the program shows: online, syncing or offline.
enum class TabroLink { online, syncing, offline };
