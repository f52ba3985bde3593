const x = <frame className="p-4 foo hover:bg-red-500 transition" />;
