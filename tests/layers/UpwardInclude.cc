// Built like a file of one game layer, with the header of that layer and the header of the layer
// above that the build names: the first must be found, the second must not.
#include MARLO_OWN_HEADER
#include MARLO_UPWARD_HEADER

int upwardIncludeProbe() {
    return 0;
}
