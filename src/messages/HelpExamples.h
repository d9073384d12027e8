#pragma once
// The example values that the help texts show.  The command help fills its
// "%1%", "%2%" and "%3%" with them, and the legacy usage page names the same
// ones in its examples, so that both pages speak of one product release.

namespace help_examples {
inline constexpr const char productId[] = "korvu";
inline constexpr const char version[] = "12.5.30";
inline constexpr const char releaseId[] = "KORVU_12_5_30";
}  // namespace help_examples
