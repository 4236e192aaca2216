// Program entry: the application object arrives with the application spine.
int main() { return 0; }
