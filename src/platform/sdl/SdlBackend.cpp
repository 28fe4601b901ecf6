// SDL backend: written next.
namespace platform {}
