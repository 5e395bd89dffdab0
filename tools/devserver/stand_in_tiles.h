#pragma once
// Map tiles of the stand-in server, so that maps draw without the internet: a grid with the
// tile's zoom, column and row, under "/tiles/<subdomain>/<z>/<x>/<y>.png" of its own address.

#include "fake_server.h"

#include <optional>

// The tile a GET of this path asks for; none when the path names no tile.
std::optional<FakeResponse> standInTile(const FakeRequest& request);

// "@origin" in an answer's JSON reads as the address the request came to ("http://127.0.0.1:3000"),
// so that sample data can name the stand-in's own tiles whatever its port.
void nameOrigin(const FakeRequest& request, FakeResponse& answer);
