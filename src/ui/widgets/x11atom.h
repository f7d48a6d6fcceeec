// An X11 atom by its name, for the few window-manager hints that Qt does not set itself. X11 only.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>

namespace trevalo {

// The request carries the name's length in 16 bits: a name too long for them does not compile.
template <std::size_t Size>
inline xcb_atom_t internAtom(xcb_connection_t *connection, const char (&name)[Size])
{
    static_assert(Size - 1 <= std::numeric_limits<std::uint16_t>::max());
    constexpr std::uint16_t Length = Size - 1;
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, Length, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace trevalo
