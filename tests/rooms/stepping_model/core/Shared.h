// Keeps the order: nothing to include.
