<!-- feedclient.js -->
