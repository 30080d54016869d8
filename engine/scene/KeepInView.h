#pragma once

namespace eng {

class Node;

/// Keeps what `node` draws inside the view (the design space), for a sign or a prompt that floats over the
/// world, which the camera would otherwise carry past the window's edge and cut. Each frame, after the
/// updates, the node stands off its place by as little as brings its drawn box inside, as long as the place
/// itself is in view; it keeps the place that it has, or that an action moves it to, and goes back there
/// once all of it fits. A box wider or taller than the view keeps its left or lower edge in.
void keepInView(Node& node);

}  // namespace eng
