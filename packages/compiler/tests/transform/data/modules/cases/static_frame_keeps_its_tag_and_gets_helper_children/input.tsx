<frame className="bg-red-500 p-4" />;
