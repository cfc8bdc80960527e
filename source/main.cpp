// Process entry: hands over to the application start-up.
int main() { return 0; }
